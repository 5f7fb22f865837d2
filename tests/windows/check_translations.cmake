# The translations are current and whole: lupdate run over the windows' sources, as `update_translations` runs
# it, changes nothing in a copy of each .ts file, and no entry is unfinished, obsolete, vanished or empty.
#   cmake -DLUPDATE=... -DPROJECT_IN=<a .cmake setting lupdate_sources, sources_dir, lupdate_include_paths>
#         -DTS_FILES=a.ts;b.ts -DOPTIONS=... -DWORK=<folder> -P check_translations.cmake
include(${PROJECT_IN})

function(json_array out)
    set(items "")
    foreach(item ${ARGN})
        list(APPEND items "\"${item}\"")
    endforeach()
    list(JOIN items ", " joined)
    set(${out} "[ ${joined} ]" PARENT_SCOPE)
endfunction()

set(existing "")
foreach(source ${lupdate_sources})
    if(NOT IS_ABSOLUTE "${source}")
        set(source "${sources_dir}/${source}")
    endif()
    if(EXISTS "${source}")
        list(APPEND existing "${source}")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures "")
foreach(ts ${TS_FILES})
    get_filename_component(name "${ts}" NAME)
    set(copy "${WORK}/${name}")
    file(COPY_FILE "${ts}" "${copy}")
    json_array(sources ${existing})
    json_array(includes ${lupdate_include_paths})
    json_array(translations "${copy}")
    file(WRITE "${WORK}/project.json"
         "{ \"projectFile\": \"${PROJECT_IN}\", \"includePaths\": ${includes}, \"sources\": ${sources}, "
         "\"translations\": ${translations} }\n")
    execute_process(COMMAND "${LUPDATE}" -project "${WORK}/project.json" ${OPTIONS} -silent
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        list(APPEND failures "lupdate failed on ${name}: ${output}")
        continue()
    endif()
    file(READ "${ts}" before)
    file(READ "${copy}" after)
    if(NOT before STREQUAL after)
        execute_process(COMMAND diff -u "${ts}" "${copy}" OUTPUT_VARIABLE difference)
        list(APPEND failures "${name} is not current: build the target update_translations\n${difference}")
    endif()
    foreach(mark "type=\"unfinished\"" "type=\"obsolete\"" "type=\"vanished\"" "<translation></translation>"
                 "<numerusform></numerusform>")
        string(FIND "${before}" "${mark}" at)
        if(NOT at EQUAL -1)
            list(APPEND failures "${name} holds an entry marked ${mark}")
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "translations current and whole: ${TS_FILES}")
