#pragma once
// The title and notice screen of start-up, ended by any key.
void show_title_screen();
