#pragma once

// Connects the exam-paper store to its screens: the choice dialog of a new
// paper and the course-special paper editor, opened on the active navigator.
namespace KagitArayuzu {
void kur();
} // namespace KagitArayuzu
