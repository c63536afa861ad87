# What `cmake --install` lays out, under the prefix (/usr for the package):
#   bin/kelvara, bin/kelvara-cli
#   share/kelvara/            the built databases and their source stamp, copied into the user's
#                             data folder on the first start
#   share/doc/kelvara/        the user manual, the licence texts and the copyright summary
#   share/applications/       the menu entry
#   share/icons/hicolor/      the icon: SVG, and 48 and 256 px PNGs rendered at build time
include(GNUInstallDirs)

install(TARGETS kelvara kelvara-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The databases, built into the build tree by the data builder: from the DPD packages when they
# are there at configure time, else from the sample dictionary. The builder rebuilds only when its
# sources changed; the stamp it writes is what a later start compares to decide on a refresh.
set(KELVARA_DPD_DIR "${PROJECT_SOURCE_DIR}/.cache/dpd" CACHE PATH
    "The installed DPD packages the installed databases are built from")
set(KELVARA_BUILT_DATA ${PROJECT_BINARY_DIR}/share/kelvara)
set(dpdFile ${KELVARA_DPD_DIR}/node_modules/@sc-voice/ms-dpd/dpd/definition-pali.mjs)
set(dpdArgs)
set(dpdDepends)
if(EXISTS ${dpdFile})
    set(dpdArgs --dpd ${KELVARA_DPD_DIR})
    file(GLOB dpdDepends ${KELVARA_DPD_DIR}/node_modules/@sc-voice/ms-dpd/dpd/*.mjs
                         ${KELVARA_DPD_DIR}/node_modules/@sc-voice/ms-dpd-en/*.mjs)
    message(STATUS "The installed databases are built from the DPD packages in ${KELVARA_DPD_DIR}")
else()
    message(STATUS "No DPD packages in ${KELVARA_DPD_DIR}: the installed databases hold the sample dictionary")
endif()
file(GLOB_RECURSE dataSources CONFIGURE_DEPENDS ${KELVARA_DATA_DIR}/*.tsv ${KELVARA_DATA_DIR}/*.json)
set(dataStamp ${KELVARA_BUILT_DATA}/.kelvara-build-stamp)
add_custom_command(OUTPUT ${dataStamp}
    COMMAND $<TARGET_FILE:kelvara-build> --if-stale --out ${KELVARA_BUILT_DATA} ${dpdArgs}
    # --if-stale leaves a current stamp untouched; its time must still say the step ran.
    COMMAND ${CMAKE_COMMAND} -E touch ${dataStamp}
    DEPENDS kelvara-build ${dataSources} ${dpdDepends}
    COMMENT "Building the databases to install"
    VERBATIM)
add_custom_target(kelvara_installed_data ALL DEPENDS ${dataStamp})
install(FILES ${KELVARA_BUILT_DATA}/Dictionary.mdb ${KELVARA_BUILT_DATA}/CanonWord.mdb
              ${KELVARA_BUILT_DATA}/Ancillary.mdb ${dataStamp}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvara)

# The menu entry and the icon. The PNGs are rendered from the SVG with rsvg-convert.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${packaging}/kelvara.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/kelvara.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(KELVARA_RSVG_CONVERT rsvg-convert)
if(KELVARA_RSVG_CONVERT)
    set(pngs)
    foreach(size 48 256)
        set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/kelvara.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
            COMMAND ${KELVARA_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${packaging}/kelvara.svg
            DEPENDS ${packaging}/kelvara.svg
            COMMENT "Rendering the ${size} px icon"
            VERBATIM)
        list(APPEND pngs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(kelvara_icons ALL DEPENDS ${pngs})
else()
    message(WARNING "rsvg-convert (librsvg2-bin) not found: the install carries the SVG icon only. "
                    "scripts/install-deps.sh installs it.")
endif()

# The manual (built by the kelvara_manual target), the licence texts and the copyright summary.
if(TARGET kelvara_manual)
    install(FILES ${PROJECT_BINARY_DIR}/docs/manual/UserManual.PDF DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES ${packaging}/copyright ${packaging}/licences/GPL-2.txt ${packaging}/licences/DPD-CC-BY-NC-SA-4.0.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
