# Turns one man page written in the small markup below into man(7) roff, compressed as Debian wants it:
#   cmake -DSOURCE=page.1.txt -DOUTPUT=page.1 -DNAME=page -DSECTION=1 -DDATE=2026-12-22 \
#         -DFOOTER="Ladderwise 6.2.0" -DGZIP=/usr/bin/gzip -P to_roff.cmake
# writes OUTPUT and OUTPUT.gz. Written here rather than taken from scdoc or pandoc: the pages need only headings,
# paragraphs, tagged items and bold or italic words, which CMake, needed for the build anyway, handles in a page,
# so that a packager needs no further build dependency.
#
# The markup, one construct per line:
#   # NAME            a section heading (.SH);  ## Name  a subsection heading (.SS)
#   : TERM            a tagged item: TERM, then the lines up to the next empty line as its indented text (.TP)
#       text          lines indented by 4 spaces: shown as typed, without filling, indented (.nf)
#   text \            a line ending in a backslash keeps its line break (.br)
#   (empty line)      ends a paragraph, an item or a block
# Within a line *words* are bold and _words_ italic (an underscore inside a word such as LADDERWISE_HOME stays).
# Everything else is plain text; roff's own characters are escaped.
cmake_minimum_required(VERSION 3.25)

foreach(required SOURCE OUTPUT NAME SECTION DATE FOOTER GZIP)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "to_roff.cmake: -D${required}=... missing")
    endif()
endforeach()

# List separators, brackets and backslashes of the text must not take part in CMake's list handling: they travel
# as control characters and come back at the end (a backslash as roff's \e).
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(ASCII 4 backslash)

function(inline text out)
    string(REPLACE "${backslash}" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "\\*([^*]+)\\*" "\\\\fB\\1\\\\fR" text "${text}")
    # Italic only where the underscore opens a word, so names like LADDERWISE_HOME keep theirs; inside the italic
    # words an underscore between letters stays too (_$XDG_DATA_HOME/Ladderwise_).
    string(REGEX REPLACE "(^|[ (${open_bracket}|,=/])_([^_ ]([^_]|_[A-Za-z0-9])*)_([^A-Za-z0-9]|$)"
                         "\\1\\\\fI\\2\\\\fR\\4" text "${text}")
    if(text MATCHES "^[.']")
        string(PREPEND text "\\&")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${SOURCE}" source)
string(REPLACE "\\" "${backslash}" source "${source}")
string(REPLACE ";" "${semicolon}" source "${source}")
string(REPLACE "[" "${open_bracket}" source "${source}")
string(REPLACE "]" "${close_bracket}" source "${source}")
string(REPLACE "\r" "" source "${source}")
string(REPLACE "\n" ";" lines "${source}")

string(TOUPPER "${NAME}" title)
# No hyphenation: the text is full of program and option names, which must not be split.
set(roff ".TH \"${title}\" \"${SECTION}\" \"${DATE}\" \"${FOOTER}\" \"User Commands\"\n.nh\n")
# none: between paragraphs; heading: right after a heading, whose first paragraph needs no start of its own;
# text: inside a paragraph or an item; block: inside a shown-as-typed block
set(state none)
set(line_number 0)
foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line MATCHES "^    (.*)$")
        set(typed "${CMAKE_MATCH_1}")
        if(state STREQUAL "heading")
            string(APPEND roff ".RS 4\n.nf\n")
        elseif(NOT state STREQUAL "block")
            string(APPEND roff ".PP\n.RS 4\n.nf\n")
        endif()
        set(state block)
        string(REPLACE "${backslash}" "\\e" typed "${typed}")
        string(REPLACE "-" "\\-" typed "${typed}")
        if(typed MATCHES "^[.']")
            string(PREPEND typed "\\&")
        endif()
        string(APPEND roff "${typed}\n")
        continue()
    endif()
    if(state STREQUAL "block")
        string(APPEND roff ".fi\n.RE\n")
        set(state none)
    endif()
    if(line STREQUAL "")
        if(NOT state STREQUAL "heading")
            set(state none)
        endif()
    elseif(line MATCHES "^## (.+)$")
        string(APPEND roff ".SS \"${CMAKE_MATCH_1}\"\n")
        set(state heading)
    elseif(line MATCHES "^# (.+)$")
        string(APPEND roff ".SH \"${CMAKE_MATCH_1}\"\n")
        set(state heading)
    elseif(line MATCHES "^: (.+)$")
        inline("${CMAKE_MATCH_1}" term)
        string(APPEND roff ".TP\n${term}\n")
        set(state text)
    elseif(line MATCHES "^[ \t]")
        message(FATAL_ERROR "${SOURCE}:${line_number}: indent a shown-as-typed line by exactly 4 spaces")
    else()
        if(state STREQUAL "none")
            string(APPEND roff ".PP\n")
        endif()
        set(state text)
        set(break OFF)
        if(line MATCHES "^(.*[^ ]) *${backslash}$")
            set(line "${CMAKE_MATCH_1}")
            set(break ON)
        endif()
        inline("${line}" text)
        string(APPEND roff "${text}\n")
        if(break)
            string(APPEND roff ".br\n")
        endif()
    endif()
endforeach()
if(state STREQUAL "block")
    string(APPEND roff ".fi\n.RE\n")
endif()
string(REPLACE "${semicolon}" ";" roff "${roff}")
string(REPLACE "${open_bracket}" "[" roff "${roff}")
string(REPLACE "${close_bracket}" "]" roff "${roff}")

file(WRITE "${OUTPUT}" "${roff}")
execute_process(COMMAND "${GZIP}" -9 -n -f -k "${OUTPUT}" RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
    message(FATAL_ERROR "to_roff.cmake: ${GZIP} could not compress ${OUTPUT}")
endif()
