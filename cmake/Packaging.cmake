# The Debian package of Lumora, made by CPack from the install rules:
#   cmake --build build --target package      (or: cd build && cpack -G DEB)
# writes build/lumora_<version>_<arch>.deb. The libraries the programs link
# are found by dpkg-shlibdeps (package dpkg-dev) when it is there; what Qt
# loads at run time as plugins (the SVG icon engine, the X11 platform) and the
# fonts the pictures are drawn with are listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lumora developers")
set(CPACK_PACKAGE_CONTACT "The Lumora developers <lumora@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/lumora/lumora")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for the navigation lights and day shapes of COLREG")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumora teaches and examines the navigation lights and day shapes that vessels show under the
International Regulations for Preventing Collisions at Sea: 166 figures with their descriptions in
English and Russian, a preview mode, an examination of 25 questions, and lumora-atlas, which prints
the figures as a PDF study atlas.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(lumora_runtime_depends "libqt6svg6, qt6-qpa-plugins, fonts-liberation2")
find_program(LUMORA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(LUMORA_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${lumora_runtime_depends}")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libstdc++6, libqt6core6, libqt6gui6, libqt6widgets6, libqt6multimedia6, ${lumora_runtime_depends}")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")

include(CPack)
