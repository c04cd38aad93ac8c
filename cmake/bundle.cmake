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
