# Runs in the test run (seeds included) of the fuzz targets that take longer than some 4 seconds
# for XV_FUZZ_CI_RUNS on a busy machine, as TARGET=RUNS. Taken from libFuzzer's executions per
# second with the sanitizers, measured one target at a time on 8 cores under a load of about 15
# (docs/architecture.md), about 4 seconds' worth each, so that a busy 2-core machine, some three
# times slower, still finishes each well inside the hang cap.
# A target that becomes faster may have its line raised or dropped.
set(XV_FUZZ_SLOW_RUNS
    fuzz_hall_layout_records=130    # about 33: a whole file of 812,970 bytes per padded input
    fuzz_login_messages=200         # about 250 a second over a long run, most inputs building a world
    fuzz_server_messages=2000       # about 1,000 (the target's own -entropic=0)
    fuzz_battle_map_files=1000      # about 280
    fuzz_side_files=1200            # about 330
    fuzz_startup_tables=1500        # about 400
    fuzz_menu_pictures=1500         # about 430
    fuzz_battle_messages=2000       # about 540
    fuzz_tile_map_record=2000       # about 560
    fuzz_jpeg_entry=2500
    fuzz_scene_events=2500
    fuzz_picture_headers=3000
    fuzz_sprite_set=3000
    fuzz_table_files=3000
    fuzz_server_lists=3500
    fuzz_text_drawing=3500)
