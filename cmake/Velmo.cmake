# Shared compile settings, and source discovery by folder so that adding a file or a level edits nothing shared.
function(velmo_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Sources below `dir`, recursively, found again whenever the build runs.
function(velmo_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Object libraries pass on no objects through one another, so programs name both.
function(velmo_link_game target)
  target_link_libraries(${target} PRIVATE velmo_game velmo_engine)
endfunction()
