# Installs the build into a scratch DESTDIR as a package would (prefix /usr) and checks what a
# user's desktop relies on: the application folder, the command on the PATH, and a desktop entry
# and metadata that the freedesktop validators accept.
# cmake -DBUILD=<build folder> -DDEST=<scratch folder> -DVERSION=<x.y.z> -P VerifierInstallation.cmake

file(REMOVE_RECURSE "${DEST}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DEST} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
    RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "cmake --install a échoué : ${resultat}")
endif()

set(racine "${DEST}/usr")
set(id fr.quevral.bolvane_urgence)
foreach(fichier
        lib/bolvane-urgence/Bolvane lib/bolvane-urgence/Alerte lib/bolvane-urgence/Bolvane_base.mdb
        lib/bolvane-urgence/Bolvane.html lib/bolvane-urgence/Installation.txt
        share/applications/${id}.desktop share/icons/hicolor/scalable/apps/${id}.svg
        share/metainfo/${id}.metainfo.xml)
    if(NOT EXISTS "${racine}/${fichier}")
        message(FATAL_ERROR "absent de l'installation : ${fichier}")
    endif()
endforeach()

# Only a file outside DESTDIR would betray a rule that ignores it.
file(GLOB_RECURSE installes LIST_DIRECTORIES false RELATIVE "${DEST}" "${DEST}/*")
foreach(f IN LISTS installes)
    if(NOT f MATCHES "^usr/")
        message(FATAL_ERROR "installé hors du préfixe : ${f}")
    endif()
endforeach()

file(READ_SYMLINK "${racine}/bin/bolvane-urgence" cible)
if(NOT cible STREQUAL "../lib/bolvane-urgence/Bolvane")
    message(FATAL_ERROR "bin/bolvane-urgence mène à « ${cible} »")
endif()

file(READ "${racine}/share/applications/${id}.desktop" entree)
foreach(ligne "Name=Bolvane d'urgence" "Exec=bolvane-urgence" "Icon=${id}")
    string(FIND "${entree}" "${ligne}\n" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "l'entrée de menu n'a pas la ligne « ${ligne} »")
    endif()
endforeach()
file(READ "${racine}/share/metainfo/${id}.metainfo.xml" metainfo)
string(FIND "${metainfo}" "<release version=\"${VERSION}\"" position)
if(position EQUAL -1)
    message(FATAL_ERROR "les métadonnées ne portent pas la version ${VERSION}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
foreach(commande
        "${DESKTOP_FILE_VALIDATE};${racine}/share/applications/${id}.desktop"
        "${APPSTREAMCLI};validate-tree;--no-net;${DEST}")
    execute_process(COMMAND ${commande} RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie
        ERROR_VARIABLE sortie)
    if(NOT resultat EQUAL 0)
        message(FATAL_ERROR "${commande} :\n${sortie}")
    endif()
endforeach()
file(REMOVE_RECURSE "${DEST}")
