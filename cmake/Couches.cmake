# The program's folders are libraries in layers: core <- platform <- pieces <- board <- game,
# editor <- demarrage. Each library sees the headers of its own folder and of the libraries it
# links, and no others: a folder's headers are reached through a directory of the build tree
# that holds nothing but a link to that folder, so an include against the layers does not
# build.
function(brivanto_couche cible dossier)
    set(inclusions ${CMAKE_BINARY_DIR}/inclusions/${dossier})
    file(MAKE_DIRECTORY ${inclusions})
    if(NOT EXISTS ${inclusions}/${dossier})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${dossier} ${inclusions}/${dossier} SYMBOLIC)
    endif()
    target_include_directories(${cible} PUBLIC ${inclusions})
endfunction()
