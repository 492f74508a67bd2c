#pragma once
// The fluid definitions the calculation has no value for, refused once the defaults are applied:
// the user is sent back to the fluid screen with a message that names what is missing.
void refuse_unusable_fluid();
