#pragma once

#include "platform/CString.h"

// A list as another user sends it: the file at listPath, one row for each photo slot 0 to
// photos - 1 holding that photo, its photo folder named "Photo-A" and its Web folder the
// default one, with the list name "goods". The photo files are the caller's to make.
void WriteSentList(const CString& listPath, int photos);
