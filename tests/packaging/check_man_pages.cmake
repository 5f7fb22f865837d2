# Renders every man page of the build as man(1) does under the C locale (groff's ASCII device, all warnings on)
# and fails on any word groff says: a character the device cannot show, a bad request, a line it cannot fill.
foreach(page ladderwise ladderwise-cli ladderwise-launch)
    set(roff ${PAGES}/${page}.1)
    if(NOT EXISTS ${roff})
        message(FATAL_ERROR "${roff} is missing: build the man pages first")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${GROFF} -ww -z -man -Tascii ${roff}
                    RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET)
    if(NOT status EQUAL 0 OR NOT said STREQUAL "")
        message(FATAL_ERROR "${page}(1) under the C locale:\n${said}")
    endif()
endforeach()
