#pragma once
// Causes of refusals and failures: the message boxes only say that something failed, so the cause goes to
// standard error (for scripted runs) and to the engine log. Main thread only.

void ReportUpdateProblem(const char* format, ...) __attribute__((format(printf, 1, 2)));
