# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
# Read by CPack before it packs: the time of every file, directory and member
# of the package is SOURCE_DATE_EPOCH, which CPack reads from its environment
# (it also leaves the gzip header's time out). A SOURCE_DATE_EPOCH given by the
# packager wins; otherwise it is the time of the last commit, and in a tree
# without its own history the release's time from its changelog. Git is asked
# only when the source tree is the top of its repository: an exported tree
# unpacked inside another repository would get that one's last commit.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_TARVELO_RELEASE_EPOCH})
    execute_process(COMMAND git -C ${CPACK_TARVELO_SOURCE_DIR} rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_status ERROR_QUIET)
    file(REAL_PATH "${CPACK_TARVELO_SOURCE_DIR}" source)
    if(git_status EQUAL 0 AND top)
        file(REAL_PATH "${top}" top)
    endif()
    if(git_status EQUAL 0 AND top STREQUAL source)
        execute_process(COMMAND git -C ${CPACK_TARVELO_SOURCE_DIR} log -1 --format=%ct
                        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE git_status ERROR_QUIET)
        if(git_status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
            set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
        endif()
    endif()
endif()
