#pragma once
// The results screen that ends every pass.
void show_results();
