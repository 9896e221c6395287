# Run by ctest after an executable's cases are listed, with their names in
# MOTOTYOU_ORDERED_TESTS. When MOTOTYOU_TEST_SEED is set in the environment,
# each case gets a COST drawn from the seed and its name; ctest starts the
# cases in descending cost, so one seed gives one order and another seed
# another.
if(DEFINED ENV{MOTOTYOU_TEST_SEED})
  foreach(test IN LISTS MOTOTYOU_ORDERED_TESTS)
    string(SHA1 draw "$ENV{MOTOTYOU_TEST_SEED}/${test}")
    # Six hex digits: a float, as ctest keeps a cost, holds them exactly.
    string(SUBSTRING "${draw}" 0 6 draw)
    math(EXPR cost "0x${draw}")
    set_tests_properties("${test}" PROPERTIES COST ${cost})
  endforeach()
endif()
