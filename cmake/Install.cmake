# What an installation holds besides the program: the help book, the
# system-wide settings file that names the directory holding it, and the
# desktop entry with its icon.

install(FILES ${POOLWISE_HELP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/poolwise)
install(FILES ${PROJECT_SOURCE_DIR}/data/poolwise.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/poolwise.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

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
