# kelvara_add_library(NAME <target> SOURCES <files...> DEPENDS <targets...>)
# One static library of the program. Its sources (headers included) are named relative to the
# current folder. Every DEPENDS target must already exist, so the libraries can only be declared
# in dependency order and never form a circle. At build time each library checks that its files
# include only project headers of its own or of the libraries it depends on (directly or not).
#
# kelvara_add_tool_library(NAME <target> SOURCES <files...> DEPENDS <targets...>)
# kelvara_add_tool(NAME <target> SOURCES <files...> DEPENDS <targets...>)
# A library or program of tools/ (the data builder, the DPD importer, the manual and screenshot
# makers): the same include check, with headers named "tool/File.h" from the tools/ folder.
set(KELVARA_INCLUDE_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

# Adds to TARGET the build-time check that FILES include only HEADERS (named from the folder above
# theirs: "storage/Database.h", "dpd/DpdImport.h") or headers DEPENDS allow, and records what
# TARGET allows for the targets that depend on it.
function(kelvara_check_includes TARGET)
    cmake_parse_arguments(C "" "" "FILES;HEADERS;DEPENDS" ${ARGN})
    set(allowed ${C_HEADERS})
    foreach(dependency IN LISTS C_DEPENDS)
        if(NOT TARGET ${dependency})
            message(FATAL_ERROR "${TARGET} depends on ${dependency}, which is not declared before it")
        endif()
        get_target_property(dependencyHeaders ${dependency} KELVARA_ALLOWED_HEADERS)
        if(dependencyHeaders)
            list(APPEND allowed ${dependencyHeaders})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES allowed)

    set(allowedFile ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}.allowed-headers)
    string(REPLACE ";" "\n" allowedText "${allowed}")
    file(CONFIGURE OUTPUT ${allowedFile} CONTENT "${allowedText}\n")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}.includes-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DTARGET=${TARGET} -DALLOWED=${allowedFile} "-DFILES=${C_FILES}"
                -DSTAMP=${stamp} -P ${KELVARA_INCLUDE_CHECK}
        DEPENDS ${C_FILES} ${allowedFile} ${KELVARA_INCLUDE_CHECK}
        COMMENT "Checking the includes of ${TARGET}"
        VERBATIM)
    target_sources(${TARGET} PRIVATE ${stamp})
    set_target_properties(${TARGET} PROPERTIES KELVARA_ALLOWED_HEADERS "${allowed}")
endfunction()

# The absolute paths of SOURCES in `files`, and its headers named from the folder above theirs in
# `headers`.
function(kelvara_source_lists)
    cmake_parse_arguments(S "" "FILES;HEADERS" "SOURCES" ${ARGN})
    get_filename_component(root ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
    set(files)
    set(headers)
    foreach(source IN LISTS S_SOURCES)
        get_filename_component(path ${source} ABSOLUTE)
        list(APPEND files ${path})
        if(source MATCHES "\\.h$")
            file(RELATIVE_PATH header ${root} ${path})
            list(APPEND headers ${header})
        endif()
    endforeach()
    set(${S_FILES} ${files} PARENT_SCOPE)
    set(${S_HEADERS} ${headers} PARENT_SCOPE)
endfunction()

# A static library whose headers are included by their path below `root` (src or tools), with the
# check of its includes.
function(kelvara_static_library name root)
    cmake_parse_arguments(L "" "" "SOURCES;DEPENDS" ${ARGN})
    kelvara_source_lists(SOURCES ${L_SOURCES} FILES files HEADERS headers)
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${root})
    target_link_libraries(${name} PUBLIC ${L_DEPENDS})
    kelvara_check_includes(${name} FILES ${files} HEADERS ${headers} DEPENDS ${L_DEPENDS})
endfunction()

function(kelvara_add_library)
    cmake_parse_arguments(L "" "NAME" "SOURCES;DEPENDS" ${ARGN})
    kelvara_static_library(${L_NAME} src SOURCES ${L_SOURCES} DEPENDS ${L_DEPENDS})
endfunction()

function(kelvara_add_tool_library)
    cmake_parse_arguments(L "" "NAME" "SOURCES;DEPENDS" ${ARGN})
    kelvara_static_library(${L_NAME} tools SOURCES ${L_SOURCES} DEPENDS ${L_DEPENDS})
endfunction()

# Tool programs go where the Makefile and the README look for them: build/<dir>/tools/.
function(kelvara_add_tool)
    cmake_parse_arguments(T "" "NAME" "SOURCES;DEPENDS" ${ARGN})
    kelvara_source_lists(SOURCES ${T_SOURCES} FILES files HEADERS headers)
    add_executable(${T_NAME} ${T_SOURCES})
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${T_NAME} PRIVATE ${T_DEPENDS})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
    kelvara_check_includes(${T_NAME} FILES ${files} HEADERS ${headers} DEPENDS ${T_DEPENDS})
endfunction()
