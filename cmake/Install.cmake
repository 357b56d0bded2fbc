# What an installation holds besides the program: the help book, the
# system-wide settings file that names the directory holding it, the desktop
# entry with its icon, the file type of syndicate files, the AppStream
# metainfo, the manual page and the licence.

set(poolwise_data ${PROJECT_SOURCE_DIR}/data)
install(FILES ${POOLWISE_HELP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/poolwise)
install(FILES ${poolwise_data}/poolwise.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${poolwise_data}/poolwise.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24) # a plainer drawing where three balls would blur
    install(FILES ${poolwise_data}/poolwise-small.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME poolwise.svg)
endforeach()
install(FILES ${poolwise_data}/poolwise-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME poolwise.xml)
install(FILES ${poolwise_data}/poolwise.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME invalid.poolwise.Poolwise.metainfo.xml)
install(FILES ${poolwise_data}/poolwise.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The settings file must name the data directory as installed, and the prefix
# is only known when installing (cmake --install --prefix), so it is written
# then. Relative directories are taken under the prefix; the prefix /usr keeps
# its configuration in /etc, where the XDG configuration search looks.
set(poolwise_write_settings [=[
    set(datadir "@CMAKE_INSTALL_DATADIR@")
    set(sysconfdir "@CMAKE_INSTALL_SYSCONFDIR@")
    if(NOT IS_ABSOLUTE "${datadir}")
        set(datadir "${CMAKE_INSTALL_PREFIX}/${datadir}")
    endif()
    if(NOT IS_ABSOLUTE "${sysconfdir}")
        if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
            set(sysconfdir "/${sysconfdir}")
        else()
            set(sysconfdir "${CMAKE_INSTALL_PREFIX}/${sysconfdir}")
        endif()
    endif()
    set(settings "${sysconfdir}/xdg/poolwise.ini")
    message(STATUS "Installing: $ENV{DESTDIR}${settings}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${sysconfdir}/xdg")
    file(WRITE "$ENV{DESTDIR}${settings}" "[Poolwise]\nDataDir=${datadir}/poolwise\n")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${settings}")
]=])
string(CONFIGURE "${poolwise_write_settings}" poolwise_write_settings @ONLY)
install(CODE "${poolwise_write_settings}")

# The desktop learns of the new file type and of the program that opens it.
# Only for the real root: a staging root (DESTDIR) is a packager's, whose
# package runs these on the target machine.
set(poolwise_register [=[
    if("$ENV{DESTDIR}" STREQUAL "")
        set(share "@CMAKE_INSTALL_DATADIR@")
        if(NOT IS_ABSOLUTE "${share}")
            set(share "${CMAKE_INSTALL_PREFIX}/${share}")
        endif()
        find_program(update_mime update-mime-database)
        find_program(update_desktop update-desktop-database)
        if(update_mime)
            message(STATUS "Registering the syndicate file type in ${share}/mime")
            execute_process(COMMAND "${update_mime}" "${share}/mime")
        endif()
        if(update_desktop)
            message(STATUS "Registering the desktop entry in ${share}/applications")
            execute_process(COMMAND "${update_desktop}" "${share}/applications")
        endif()
    endif()
]=])
string(CONFIGURE "${poolwise_register}" poolwise_register @ONLY)
install(CODE "${poolwise_register}")

# Uninstall: removes every file the last install put down, as listed in
# install_manifest.txt (cmake --build build --target uninstall; with DESTDIR
# set as it was for the install when staging).
configure_file(${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake.in
               ${CMAKE_BINARY_DIR}/cmake_uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/cmake_uninstall.cmake
                  COMMENT "Removing what the install put down")
