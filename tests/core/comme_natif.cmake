# The cross-built brivanto-niveaux, run through EMULATEUR (Wine, node), against the native one
# (NATIF) on the same inputs: the same bytes out and the same exit code, for the shipped levels'
# text (TEXTE) imported, the level file exported, each level's beam traced, the whole set solved,
# and levels proposed at each difficulty. Beams and solutions are floating-point work, which a
# processor's or a compiler's arithmetic could move. Works in DOSSIER.
#   cmake -DEMULATEUR=... -DOUTIL=... -DNATIF=... -DTEXTE=... -DDOSSIER=... -P comme_natif.cmake
file(REMOVE_RECURSE ${DOSSIER})
# The pieces' pictures the tracer reads beside a level file: only their sizes count, the same on
# both sides. A 40 x 40 header of the project's own, its pixels filled in.
get_filename_component(SOURCES ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
string(REPEAT "A" 4854 PIXELS)
foreach(cote natif croise)
    file(MAKE_DIRECTORY ${DOSSIER}/${cote}/images)
    foreach(image Laser1 Laser2 Laser3 Laser4 cible1 Obs1 Obs2)
        file(COPY_FILE ${SOURCES}/tests/fuzz/graines/bmp/info-40x40.bmp
             ${DOSSIER}/${cote}/images/${image}.bmp)
        file(APPEND ${DOSSIER}/${cote}/images/${image}.bmp "${PIXELS}")
    endforeach()
endforeach()

set(ECARTS 0)
# Runs both tools with the arguments, "@" standing for each side's folder; the output goes to
# NOM.sortie there. Counts a difference of output or of exit code.
function(comparer nom)
    foreach(cote natif croise)
        if(cote STREQUAL "natif")
            set(programme ${NATIF})
        else()
            set(programme ${EMULATEUR} ${OUTIL})
        endif()
        string(REPLACE "@" "${DOSSIER}/${cote}" arguments "${ARGN}")
        execute_process(COMMAND ${programme} ${arguments}
                        OUTPUT_FILE ${DOSSIER}/${cote}/${nom}.sortie
                        ERROR_VARIABLE erreurs_${cote} RESULT_VARIABLE code_${cote})
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DOSSIER}/natif/${nom}.sortie
                            ${DOSSIER}/croise/${nom}.sortie RESULT_VARIABLE difference)
    if(NOT code_natif STREQUAL code_croise OR difference)
        list(JOIN ARGN " " commande)
        message(SEND_ERROR "brivanto-niveaux ${commande} : la sortie ou le code diffère "
                           "(${DOSSIER}/natif/${nom}.sortie, ${DOSSIER}/croise/${nom}.sortie)\n"
                           "  natif : ${code_natif} ${erreurs_natif}\n"
                           "  croisé : ${code_croise} ${erreurs_croise}")
        math(EXPR ecarts "${ECARTS} + 1")
        set(ECARTS ${ecarts} PARENT_SCOPE)
    endif()
endfunction()

comparer(importer importer ${TEXTE} @/niveaux.dat)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DOSSIER}/natif/niveaux.dat
                        ${DOSSIER}/croise/niveaux.dat RESULT_VARIABLE difference)
if(difference)
    message(SEND_ERROR "importer : les fichiers de niveaux diffèrent")
endif()
comparer(exporter exporter @/niveaux.dat)
comparer(resoudre resoudre @/niveaux.dat)
file(STRINGS ${TEXTE} niveaux REGEX "^niveau ")
list(LENGTH niveaux nombre)
foreach(k RANGE 1 ${nombre})
    comparer(tracer-${k} tracer @/niveaux.dat ${k})
endforeach()
foreach(difficulte facile moyen difficile expert)
    comparer(proposer-${difficulte} proposer ${difficulte} 29)
endforeach()
message(STATUS "${nombre} niveaux tracés ; écarts : ${ECARTS}")
