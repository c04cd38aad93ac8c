# The bundle "game_scenes": everything below assets/modes, with its rendered sounds. The same zip lies in
# streaming_assets for a game that carries it along, and in packs for a back-end that delivers it.

set(staging "${PROJECT_BINARY_DIR}/bundle")
set(bundle "${PROJECT_BINARY_DIR}/streaming_assets/Android/game_scenes")
file(GLOB_RECURSE mode_assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/modes/*")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/streaming_assets/Android" "${PROJECT_BINARY_DIR}/packs")

add_custom_command(OUTPUT "${bundle}" "${PROJECT_BINARY_DIR}/packs/game_scenes.zip"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${staging}"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory
        "${PROJECT_SOURCE_DIR}/assets/modes" "${PROJECT_BINARY_DIR}/generated/modes" "${staging}/modes"
    COMMAND "${CMAKE_COMMAND}" -E chdir "${staging}" "${CMAKE_COMMAND}" -E tar cf "${bundle}" --format=zip modes
    COMMAND "${CMAKE_COMMAND}" -E copy "${bundle}" "${PROJECT_BINARY_DIR}/packs/game_scenes.zip"
    DEPENDS ${mode_assets} romp-sound
    COMMENT "Packing the bundle game_scenes")
add_custom_target(romp_bundle ALL DEPENDS "${bundle}")
add_dependencies(romp_bundle romp_sounds)
add_dependencies(romp_client romp_bundle)

# The pack "sample_pictures": a few of the icons, for the developer scene of the content packs to fetch and show.
set(sample_pictures coin crown diamond gift heart star)
set(picture_staging "${PROJECT_BINARY_DIR}/sample_pictures_staging")
list(TRANSFORM sample_pictures PREPEND "${PROJECT_SOURCE_DIR}/assets/icons/" OUTPUT_VARIABLE picture_sources)
list(TRANSFORM picture_sources APPEND ".svg")
add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/packs/sample_pictures.zip"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${picture_staging}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${picture_staging}/sample_pictures"
    COMMAND "${CMAKE_COMMAND}" -E copy ${picture_sources} "${picture_staging}/sample_pictures"
    COMMAND "${CMAKE_COMMAND}" -E chdir "${picture_staging}" "${CMAKE_COMMAND}" -E tar cf
        "${PROJECT_BINARY_DIR}/packs/sample_pictures.zip" --format=zip sample_pictures
    DEPENDS ${picture_sources}
    COMMENT "Packing the pack sample_pictures")
add_custom_target(romp_sample_pictures ALL DEPENDS "${PROJECT_BINARY_DIR}/packs/sample_pictures.zip")
add_dependencies(romp_client romp_sample_pictures)
