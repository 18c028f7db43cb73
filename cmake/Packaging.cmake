# The Debian package of Lumora, made by CPack from the install rules:
#   cmake --build build --target package      (or: cd build && cpack -G DEB)
# writes build/lumora_<version>_<arch>.deb. The libraries the programs link
# are found by dpkg-shlibdeps (packages dpkg-dev and file) when it is there;
# what Qt loads at run time as plugins (the SVG icon engine, the X11 and
# Wayland platforms) and the fonts the pictures are drawn with are listed by
# hand. The package carries no web address: the project publishes none.
set(LUMORA_MAINTAINER "The Lumora developers <lumora@users.noreply.github.com>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lumora developers")
set(CPACK_PACKAGE_CONTACT "${LUMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for the navigation lights and day shapes of COLREG")
# Lines of at most 79 characters: dpkg shows them as they stand.
set(CPACK_PACKAGE_DESCRIPTION
    "Lumora teaches and examines the navigation lights and day shapes that vessels
show under the International Regulations for Preventing Collisions at Sea: 166
figures with their descriptions in English and Russian, a preview mode, an
examination of 25 questions, and lumora-atlas, which prints the figures as a
PDF study atlas.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(lumora_runtime_depends "libqt6svg6, qt6-qpa-plugins, qt6-wayland, fonts-liberation2")
find_program(LUMORA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(LUMORA_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${lumora_runtime_depends}")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libstdc++6, libqt6core6, libqt6gui6, libqt6widgets6, libpulse0, ${lumora_runtime_depends}")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")

# /usr/share/doc/lumora: the changelog (the version from project()) and the
# copyright file in Debian's machine-readable format, its licence text taken
# from LICENSE.
set(lumora_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/lumora)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
execute_process(COMMAND ${LUMORA_GZIP} -9 -n -f -k ${PROJECT_BINARY_DIR}/doc/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz DESTINATION ${lumora_doc_dir})

file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence_lines)
set(holder "")
set(licence_text "")
set(in_text FALSE)
foreach(line IN LISTS licence_lines)
    if(line MATCHES "^Copyright \\(c\\) (.*)$")
        set(holder "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^Permission is hereby granted")
        set(in_text TRUE)
    endif()
    if(in_text)
        if(line STREQUAL "")
            string(APPEND licence_text " .\n")
        else()
            string(APPEND licence_text " ${line}\n")
        endif()
    endif()
endforeach()
if(holder STREQUAL "" OR licence_text STREQUAL "")
    message(FATAL_ERROR "LICENSE has no copyright line or no licence text")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/doc/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: Lumora\n"
     "Upstream-Contact: ${LUMORA_MAINTAINER}\n"
     "\n"
     "Files: *\n"
     "Copyright: ${holder}\n"
     "License: Expat\n"
     "${licence_text}")
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright DESTINATION ${lumora_doc_dir})

include(CPack)
