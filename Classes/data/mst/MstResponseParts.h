#pragma once
// The answer parts of the master records of this folder and of the currency balance, handed
// to the answer-tag registry at start-up ("NGwZ8y7X" reduction rules, "J3pAG0I5" balance).

void registerMstResponseParts();
