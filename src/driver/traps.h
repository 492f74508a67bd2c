#pragma once
// F1 (help) and F10 (quit), trapped everywhere once installed.
void install_key_traps();
void help_key_handler();
void quit_key_handler();
