# CHANGELOG.md is the one record of the releases: this reads it into the Debian changelog of
# the packages (ORVANE_DEBIAN_CHANGELOG, a file) and the release entries of the AppStream
# metainfo (ORVANE_APPSTREAM_RELEASES, XML), and stops when its newest release is not the
# project's version.
#   ## VERSION - YYYY-MM-DD     a release, newest first
#   - text                      one change; indented lines continue it

# Words of `text` joined into lines of at most `width` characters; the first starts with
# `first`, the others with `rest`.
function(orvane_wrap out text width first rest)
  string(REGEX REPLACE "[ \t\n]+" ";" words "${text}")
  set(result "")
  set(line "${first}")
  set(line_empty TRUE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(NOT line_empty AND length GREATER width)
      string(APPEND result "${line}\n")
      set(line "${rest}${word}")
    elseif(line_empty)
      set(line "${line}${word}")
    else()
      set(line "${line} ${word}")
    endif()
    set(line_empty FALSE)
  endforeach()
  set(${out} "${result}${line}\n" PARENT_SCOPE)
endfunction()

# The day of the week of a date, as RFC 5322 names it (Sakamoto's method).
function(orvane_weekday out year month day)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(orvane_xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(ORVANE_CHANGELOG_SOURCE ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORVANE_CHANGELOG_SOURCE})
file(STRINGS ${ORVANE_CHANGELOG_SOURCE} orvane_changelog_lines REGEX "^(## |- |  [^ ])")

# Each release: its version and date, and its changes as ORVANE_CHANGE_<release>_<n>.
set(orvane_releases "")
foreach(line IN LISTS orvane_changelog_lines)
  if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    set(release ${CMAKE_MATCH_1})
    list(APPEND orvane_releases ${release})
    set(orvane_date_${release} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
    set(orvane_count_${release} 0)
  elseif(line MATCHES "^## ")
    message(FATAL_ERROR "CHANGELOG.md: a release heading is '## VERSION - YYYY-MM-DD': ${line}")
  elseif(NOT DEFINED release)
    continue()
  elseif(line MATCHES "^- (.*)$")
    math(EXPR orvane_count_${release} "${orvane_count_${release}} + 1")
    set(ORVANE_CHANGE_${release}_${orvane_count_${release}} "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  +(.*)$" AND orvane_count_${release} GREATER 0)
    string(APPEND ORVANE_CHANGE_${release}_${orvane_count_${release}} " ${CMAKE_MATCH_1}")
  endif()
endforeach()
list(GET orvane_releases 0 orvane_newest)
# The date of this version, as the manual pages give it.
string(REPLACE ";" "-" ORVANE_RELEASE_DATE "${orvane_date_${orvane_newest}}")
if(NOT orvane_newest VERSION_EQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md: the newest release is ${orvane_newest}, the project's version "
                      "${PROJECT_VERSION}")
endif()

set(orvane_debian "")
set(ORVANE_APPSTREAM_RELEASES "")
foreach(release IN LISTS orvane_releases)
  list(GET orvane_date_${release} 0 year)
  list(GET orvane_date_${release} 1 month)
  list(GET orvane_date_${release} 2 day)
  orvane_weekday(weekday ${year} ${month} ${day})
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR month_index "${month} - 1")
  list(GET month_names ${month_index} month_name)
  string(APPEND orvane_debian "${ORVANE_PACKAGE_NAME} (${release}) unstable; urgency=medium\n\n")
  string(APPEND ORVANE_APPSTREAM_RELEASES
         "    <release version=\"${release}\" date=\"${year}-${month}-${day}\">\n"
         "      <description>\n        <ul>\n")
  foreach(n RANGE 1 ${orvane_count_${release}})
    orvane_wrap(item "${ORVANE_CHANGE_${release}_${n}}" 80 "  * " "    ")
    string(APPEND orvane_debian "${item}")
    orvane_xml_escape(item "${ORVANE_CHANGE_${release}_${n}}")
    string(APPEND ORVANE_APPSTREAM_RELEASES "          <li>${item}</li>\n")
  endforeach()
  string(APPEND orvane_debian
         "\n -- ${ORVANE_MAINTAINER}  ${weekday}, ${day} ${month_name} ${year} 00:00:00 +0000\n\n")
  string(APPEND ORVANE_APPSTREAM_RELEASES "        </ul>\n      </description>\n    </release>\n")
endforeach()
string(STRIP "${ORVANE_APPSTREAM_RELEASES}" ORVANE_APPSTREAM_RELEASES)
string(STRIP "${orvane_debian}" orvane_debian)
set(ORVANE_DEBIAN_CHANGELOG ${PROJECT_BINARY_DIR}/changelog)
file(CONFIGURE OUTPUT ${ORVANE_DEBIAN_CHANGELOG} CONTENT "${orvane_debian}\n" @ONLY)

# The citation names the version too, for readers that never configure the project.
file(STRINGS ${PROJECT_SOURCE_DIR}/CITATION.cff orvane_cited REGEX "^version:")
if(NOT orvane_cited MATCHES "\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "CITATION.cff: '${orvane_cited}', the project's version ${PROJECT_VERSION}")
endif()
