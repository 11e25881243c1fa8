# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
# Read by CPack before it packs: the time of every file, directory and member
# of the package is SOURCE_DATE_EPOCH, which CPack reads from its environment
# (it also leaves the gzip header's time out). A SOURCE_DATE_EPOCH given by the
# packager wins; otherwise it is the time of the last commit, and in a tree
# without its history the release date of debian/changelog.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C ${CPACK_TARVELO_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_status ERROR_QUIET)
    if(git_status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    else()
        set(ENV{SOURCE_DATE_EPOCH} ${CPACK_TARVELO_RELEASE_EPOCH})
    endif()
endif()
