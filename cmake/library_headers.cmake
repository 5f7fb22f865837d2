# Each library's headers are reachable only by the targets that link it. A library gets a folder of its own in
# the build, holding one link named after it to its source folder, as its only include path: "records/intent.h"
# then resolves for a target that links records (directly or through a public dependency) and for no other, so
# that an include of a library one does not link fails at compile time instead of holding by discipline.
#
#   ladderwise_headers(<target>)           the target's headers, passed on to whoever links it
#   ladderwise_headers(<target> PRIVATE)   a program's own headers, for itself alone
#
# A Windows host may refuse symbolic links to ordinary users; there the project root is the include path, and
# the Linux builds hold the rule.
function(ladderwise_headers target)
    get_filename_component(name "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    get_target_property(type ${target} TYPE)
    if(ARGV1 STREQUAL "PRIVATE")
        set(scope PRIVATE)
    elseif(type STREQUAL "INTERFACE_LIBRARY")
        set(scope INTERFACE)
    else()
        set(scope PUBLIC)
    endif()
    if(CMAKE_HOST_WIN32)
        target_include_directories(${target} ${scope} "${PROJECT_SOURCE_DIR}")
        return()
    endif()
    set(root "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${name}" SYMBOLIC)
    target_include_directories(${target} ${scope} "${root}")
endfunction()
