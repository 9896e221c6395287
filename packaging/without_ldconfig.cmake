# CPack's Debian generator gives a package postinst and postrm scripts that
# call ldconfig whenever a shared library lies anywhere under usr/lib, the
# program's private Qt part in usr/lib/mototyou/ included. The dynamic linker
# never looks there (the program loads the library by its path), so the calls
# would only rebuild the system's cache for nothing. The scripts hold nothing
# else: the package is built again without them.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb -R ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
  execute_process(COMMAND dpkg-deb --root-owner-group -b ${tree} ${package}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
