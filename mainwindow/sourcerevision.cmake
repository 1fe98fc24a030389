# Writes the header that names the source revision the program is built from (seven
# hexadecimal digits; zeros outside a git checkout). Rewritten only when the revision changes.
execute_process(COMMAND git rev-parse --short=7 HEAD
                WORKING_DIRECTORY "${SOURCE_DIR}"
                OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed ERROR_QUIET)
if(failed OR NOT revision MATCHES "^[0-9a-f]+$")
  set(revision "0000000")
endif()
string(SUBSTRING "${revision}" 0 7 revision)
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT
"#pragma once\n// Generated at build time.\n#define ZOL_SOURCE_REVISION \"${revision}\"\n")
