#pragma once
// The last guard before the results are shown: figures that are not finite numbers (an overflow
// or a division the inputs made undefined) are never shown; the pass starts again at the piping
// screen with a message instead.
void refuse_unrepresentable_results();
