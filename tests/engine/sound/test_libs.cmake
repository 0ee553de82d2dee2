# Ogg fixtures are encoded by the tests themselves, and their reference decode uses vorbisfile directly.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbisfile)
set(DW_TEST_EXTRA_LIBS PkgConfig::VORBISENC)
