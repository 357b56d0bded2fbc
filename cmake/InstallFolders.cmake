# Before anything lands, the install notes every folder it is about to make
# (under DESTDIR when staging), so that uninstall removes those folders again
# once they are empty, and no folder that was there before. Included before
# any install rule, so that this runs first.

set(poolwise_install_folders
    "${CMAKE_INSTALL_BINDIR}"
    "${POOLWISE_MODULE_INSTALL_DIR}"
    "${CMAKE_INSTALL_DATADIR}/poolwise"
    "${CMAKE_INSTALL_DATADIR}/applications"
    "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
    "${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps"
    "${CMAKE_INSTALL_DATADIR}/icons/hicolor/24x24/apps"
    "${CMAKE_INSTALL_DATADIR}/mime/packages"
    "${CMAKE_INSTALL_DATADIR}/metainfo"
    "${CMAKE_INSTALL_MANDIR}/man1"
    "${CMAKE_INSTALL_DOCDIR}"
    "${CMAKE_INSTALL_SYSCONFDIR}/xdg")
set(poolwise_note_folders [=[
    set(record "@CMAKE_BINARY_DIR@/install_folders.txt")
    set(created "")
    if(EXISTS "${record}")
        file(STRINGS "${record}" created)
    endif()
    foreach(folder @poolwise_install_folders@)
        if(NOT IS_ABSOLUTE "${folder}")
            # As for the settings file: the prefix /usr keeps its
            # configuration in /etc.
            if(folder MATCHES "^etc/" AND CMAKE_INSTALL_PREFIX STREQUAL "/usr")
                set(folder "/${folder}")
            else()
                set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
            endif()
        endif()
        cmake_path(NORMAL_PATH folder)
        # The folder and each parent up to the first that exists.
        while(NOT EXISTS "$ENV{DESTDIR}${folder}" AND NOT folder STREQUAL "/")
            list(APPEND created "${folder}")
            cmake_path(GET folder PARENT_PATH folder)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES created)
    list(JOIN created "\n" text)
    file(WRITE "${record}" "${text}\n")
]=])
string(CONFIGURE "${poolwise_note_folders}" poolwise_note_folders @ONLY)
install(CODE "${poolwise_note_folders}")
