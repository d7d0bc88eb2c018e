# Runs in the test run (seeds included) of the fuzz targets that take longer than some 4 seconds
# for XV_FUZZ_CI_RUNS on a busy machine, as TARGET=RUNS. Taken from libFuzzer's executions per
# second with the sanitizers, two targets at a time on 8 cores under a load of about 10, so that a
# busy 2-core machine, some three times slower, still finishes each well inside the hang cap.
# A target that becomes faster may have its line raised or dropped.
set(XV_FUZZ_SLOW_RUNS
    fuzz_battle_map_files=20        # about 2 a second
    fuzz_server_messages=200        # its 129 seeds take some 25 seconds
    fuzz_login_messages=200         # about 50 a second; its 95 seeds first
    fuzz_menu_pictures=200          # about 45 a second
    fuzz_tile_map_record=300        # about 70
    fuzz_battle_messages=400        # about 100
    fuzz_text_drawing=600           # about 150
    fuzz_character_messages=700
    fuzz_family_messages=800
    fuzz_look_up_items=800
    fuzz_side_files=800
    fuzz_startup_tables=800
    fuzz_table_files=1000
    fuzz_own_state_messages=1200
    fuzz_battle_entry=1500
    fuzz_jpeg_entry=1500
    fuzz_server_lists=1500
    fuzz_picture_headers=3000
    fuzz_scene_events=3000
    fuzz_sprite_set=3000)
