# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
# Run by CPack between installing into its staging tree and packing it: strips
# the programs as Debian's dh_strip does, which drops the symbols and also the
# compiler's .comment and the .note section that a plain strip keeps.
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no programs to strip in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
execute_process(COMMAND ${CPACK_TARVELO_STRIP} --remove-section=.comment --remove-section=.note ${programs}
                COMMAND_ERROR_IS_FATAL ANY)
