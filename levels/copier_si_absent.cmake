# cmake -DSOURCE=... -DDESTINATION=... -P copier_si_absent.cmake
# Copies SOURCE to DESTINATION only when DESTINATION does not exist yet.
if(NOT DEFINED SOURCE OR NOT DEFINED DESTINATION)
    message(FATAL_ERROR "copier_si_absent.cmake : SOURCE et DESTINATION sont requis")
endif()
if(EXISTS "${DESTINATION}")
    return()
endif()
get_filename_component(DOSSIER "${DESTINATION}" DIRECTORY)
file(MAKE_DIRECTORY "${DOSSIER}")
file(COPY_FILE "${SOURCE}" "${DESTINATION}")
message(STATUS "Niveaux de départ installés : ${DESTINATION}")
