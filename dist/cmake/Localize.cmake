# SPDX-License-Identifier: GPL-3.0-or-later
# Run by the build (cmake -P) to make the translated files of the desktop from the translations found at
# build time, so that a new language is only its files, with nothing in CMake:
#   MODE=desktop|xml  TEMPLATE, PO_DIR, WORK_DIR, OUTPUT, MSGFMT: the desktop entry or the AppStream
#                     description, with every dist/po/<language>.po merged in by msgfmt --desktop / --xml
#                     (which read the languages from a LINGUAS file beside the translations);
#                     TS_DIR: for xml, where the game's translations pirkolo_<language>.ts are, whose
#                     languages the description's <languages> lists
#   MODE=man          MASTER, PO_DIR, WORK_DIR, PO4A_TRANSLATE: the manual page in every language of
#                     dist/man/<language>.po, as WORK_DIR/<language>/man6/<name>; a translation too
#                     incomplete to be of use (po4a's threshold) makes no page
cmake_minimum_required(VERSION 3.25)

file(GLOB translations "${PO_DIR}/*.po")
list(SORT translations)
set(languages)
foreach(po IN LISTS translations)
    get_filename_component(language "${po}" NAME_WE)
    list(APPEND languages "${language}")
endforeach()

# Runs a command; what it says is shown, but for po4a's notice that its single-file commands are deprecated
# in favour of a configuration file (for one manual page they are the plain way).
function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    string(REGEX REPLACE "[^\n]* is deprecated[^\n]*\n?" "" said "${said}")
    if(NOT said STREQUAL "")
        message(NOTICE "${said}")
    endif()
    if(NOT result EQUAL 0)
        list(JOIN ARGV " " command)
        message(FATAL_ERROR "${command}: ${result}")
    endif()
endfunction()

if(MODE STREQUAL "man")
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${WORK_DIR}")
    get_filename_component(page "${MASTER}" NAME)
    foreach(language IN LISTS languages)
        file(MAKE_DIRECTORY "${WORK_DIR}/${language}/man6")
        run("${PO4A_TRANSLATE}" -f man -m "${MASTER}" -M UTF-8 -L UTF-8 -p "${PO_DIR}/${language}.po"
            -l "${WORK_DIR}/${language}/man6/${page}" -k 80)
        if(NOT EXISTS "${WORK_DIR}/${language}/man6/${page}")
            message(STATUS "The manual page in ${language} is not made: its translation is not complete enough")
            file(REMOVE_RECURSE "${WORK_DIR}/${language}")
        endif()
    endforeach()
    return()
endif()

# msgfmt reads the translations from one directory with its LINGUAS: a copy of dist/po, made here.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY ${translations} DESTINATION "${WORK_DIR}")
list(JOIN languages "\n" linguas)
file(WRITE "${WORK_DIR}/LINGUAS" "${linguas}\n")

set(template "${TEMPLATE}")
if(MODE STREQUAL "xml")
    # The description names the game's languages: the source language and one a translation.
    file(READ "${TEMPLATE}" text)
    file(GLOB game_translations "${TS_DIR}/pirkolo_*.ts")
    list(SORT game_translations)
    set(lang_lines "    <lang>de</lang>")
    foreach(ts IN LISTS game_translations)
        get_filename_component(language "${ts}" NAME_WE)
        string(REGEX REPLACE "^pirkolo_" "" language "${language}")
        string(APPEND lang_lines "\n    <lang>${language}</lang>")
    endforeach()
    string(REGEX REPLACE "<languages>[^<]*(<lang[^<]*</lang>[^<]*)*</languages>"
           "<languages>\n${lang_lines}\n  </languages>" text "${text}")
    get_filename_component(name "${TEMPLATE}" NAME)
    set(template "${WORK_DIR}/${name}")
    file(WRITE "${template}" "${text}")
endif()
run("${MSGFMT}" "--${MODE}" "--template=${template}" -d "${WORK_DIR}" -o "${OUTPUT}")
