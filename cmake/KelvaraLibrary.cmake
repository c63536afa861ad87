# kelvara_add_library(NAME <target> SOURCES <files...> DEPENDS <targets...>)
# One static library of the program. Its sources (headers included) are named relative to the
# current folder. Every DEPENDS target must already exist, so the libraries can only be declared
# in dependency order and never form a circle. At build time each library checks that its files
# include only project headers of its own or of the libraries it depends on (directly or not).
set(KELVARA_INCLUDE_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

function(kelvara_add_library)
    cmake_parse_arguments(L "" "NAME" "SOURCES;DEPENDS" ${ARGN})
    set(headers)
    set(files)
    foreach(source IN LISTS L_SOURCES)
        get_filename_component(path ${source} ABSOLUTE)
        list(APPEND files ${path})
        if(source MATCHES "\\.h$")
            file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR}/src ${path})
            list(APPEND headers ${header})
        endif()
    endforeach()

    set(allowed ${headers})
    set(links)
    foreach(dependency IN LISTS L_DEPENDS)
        if(NOT TARGET ${dependency})
            message(FATAL_ERROR "${L_NAME} depends on ${dependency}, which is not declared before it")
        endif()
        get_target_property(dependencyHeaders ${dependency} KELVARA_ALLOWED_HEADERS)
        if(dependencyHeaders)
            list(APPEND allowed ${dependencyHeaders})
        endif()
        list(APPEND links ${dependency})
    endforeach()
    list(REMOVE_DUPLICATES allowed)

    set(allowedFile ${CMAKE_CURRENT_BINARY_DIR}/${L_NAME}.allowed-headers)
    string(REPLACE ";" "\n" allowedText "${allowed}")
    file(CONFIGURE OUTPUT ${allowedFile} CONTENT "${allowedText}\n")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${L_NAME}.includes-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DTARGET=${L_NAME} -DALLOWED=${allowedFile} "-DFILES=${files}"
                -DSTAMP=${stamp} -P ${KELVARA_INCLUDE_CHECK}
        DEPENDS ${files} ${allowedFile} ${KELVARA_INCLUDE_CHECK}
        COMMENT "Checking the includes of ${L_NAME}"
        VERBATIM)

    add_library(${L_NAME} STATIC ${L_SOURCES} ${stamp})
    target_include_directories(${L_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${L_NAME} PUBLIC ${links})
    set_target_properties(${L_NAME} PROPERTIES KELVARA_ALLOWED_HEADERS "${allowed}")
endfunction()
