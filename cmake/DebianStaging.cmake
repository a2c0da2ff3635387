# Run by cpack on the files it has staged for the Debian package, before it packs them, as
# debhelper treats a package's tree. Every ELF file is stripped as dh_strip strips it (its
# .comment and .note sections go too), and the package's Depends are computed from all of them by
# dpkg-shlibdeps, which finds the package's own libraries and resolves their $ORIGIN run paths
# in the staged tree. dpkg-shlibdeps needs a DEBIAN folder at the root of that tree to do so,
# with a symbols file for the package's own libraries, whose names carry no version; the folder
# is gone again before the tree is packed. No ldconfig maintainer scripts: the libraries are
# private to the game.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(elf_files)
set(roots)
# A library of the package may need another one without a run path of its own: dpkg-shlibdeps
# looks for it in the folders the package's libraries are staged in.
set(library_folders)
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  list(APPEND elf_files "${file}")
  # The package's root: where the installation prefix begins, below the staging folder.
  file(RELATIVE_PATH staged_path "${CPACK_TEMPORARY_DIRECTORY}" "${file}")
  string(FIND "/${staged_path}" "${CPACK_PACKAGING_INSTALL_PREFIX}/" prefix_at)
  string(SUBSTRING "/${staged_path}" 0 ${prefix_at} root_below)
  set(root "${CPACK_TEMPORARY_DIRECTORY}${root_below}")
  list(APPEND roots "${root}")
  set(strip_options --remove-section=.comment --remove-section=.note)
  if(file MATCHES "\\.so(\\.[0-9]+)*$")
    list(APPEND strip_options --strip-unneeded)
    get_filename_component(folder "${file}" DIRECTORY)
    list(APPEND library_folders "-l${folder}")
  endif()
  execute_process(COMMAND "${CPACK_TESMO_STRIP}" ${strip_options} "${file}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT elf_files)
  message(FATAL_ERROR "no ELF file among the files staged in ${CPACK_TEMPORARY_DIRECTORY}")
endif()

string(TOLOWER "${CPACK_PACKAGE_NAME}" package)

# The symbols file's entries for a shared library: its soname and every symbol it defines.
function(symbols_of library out)
  execute_process(COMMAND "${CPACK_TESMO_READELF}" -d -W --dyn-syms "${library}"
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  if(NOT listing MATCHES "\\(SONAME\\)[^\n]*\\[([^]\n]+)\\]")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(entries "${CMAKE_MATCH_1} ${package} #MINVER#\n")
  string(REGEX MATCHALL
    "\n *[0-9]+: [0-9a-f]+ +[0-9]+ +[A-Z_]+ +(GLOBAL|WEAK) +[A-Z_]+ +([0-9]+|ABS) +[^ @\n]+"
    defined "${listing}")
  foreach(line IN LISTS defined)
    string(REGEX REPLACE ".* " "" name "${line}")
    string(APPEND entries " ${name}@Base ${CPACK_PACKAGE_VERSION}\n")
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

list(REMOVE_DUPLICATES roots)
list(REMOVE_DUPLICATES library_folders)
foreach(root IN LISTS roots)
  file(MAKE_DIRECTORY "${root}/DEBIAN")
  set(symbols "")
  foreach(file IN LISTS elf_files)
    string(FIND "${file}" "${root}/" at)
    if(at EQUAL 0)
      symbols_of("${file}" entries)
      string(APPEND symbols "${entries}")
    endif()
  endforeach()
  file(WRITE "${root}/DEBIAN/symbols" "${symbols}")
endforeach()
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "")
execute_process(
  COMMAND dpkg-shlibdeps -x${package} ${library_folders} -O ${elf_files}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE substvars OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status)
foreach(root IN LISTS roots)
  file(REMOVE_RECURSE "${root}/DEBIAN")
endforeach()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed on ${elf_files}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${substvars}")
