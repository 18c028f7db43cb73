// The trainer's steps without the Trainer: one state, a recording window, the
// scene on it, Preview and the examination, with a generator of the test's
// choice. The steps talk to the window directly, without the wait gate.
#pragma once

#include "RecordingWindow.h"
#include "base/Random.h"
#include "scene/Scene.h"
#include "trainer/Examination.h"
#include "trainer/Preview.h"
#include "trainer/TrainerState.h"

namespace lumora::test {

template <typename R>
struct StepRig {
    template <typename... Args>
    explicit StepRig(Args&&... args) : random(std::forward<Args>(args)...) {}
    StepRig(const StepRig&) = delete;
    StepRig& operator=(const StepRig&) = delete;

    RecordingWindow view;
    Scene scene{view.scene_view};
    TrainerState state;
    R random;
    Preview preview{state, view, view, scene};
    Examination exam{state, view, view, scene, random};

    // The examination's record, the number of its question on screen.
    const ExamRecord& Record() const { return exam.Record(); }
    int QuestionNo() const { return exam.Record().question_no; }
    // The label that holds the right answer of the current question, and another one.
    int Slot() const { return Record().answer_slots[QuestionNo()]; }
    int WrongLabel(int offset = 1) const { return (Slot() + offset) % kLabelCount; }

    // Ticks of the examination clock, without the lamps.
    void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) {
            exam.Tick();
        }
    }

    // Forgets what the setup recorded, so a test sees only its own step.
    void ClearRecords() {
        view.beeps = 0;
        view.boxes.clear();
        view.inputs_asked.clear();
        view.delays.clear();
        view.pictures_shown.clear();
        view.surface.ops.clear();
    }
};

}  // namespace lumora::test
