/*
 * Recorders given the same vector append to it in call order, so one list shows how the callbacks
 * of several components interleave.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace petri::test {

// A component that writes each lifecycle call, prefixed with its label, into a shared log.
class Recorder : public Component {
public:
    // The log is borrowed: it must be non-null and outlive this component, since even OnDestroy
    // writes to it.
    Recorder(std::vector<std::string>* log, std::string label) : _log(log), _label(std::move(label)) {}

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { if (recordSteps) Write("FixedUpdate"); }
    void Update() override { if (recordSteps) Write("Update"); }
    void LateUpdate() override { if (recordSteps) Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

    // Checked on each call, so per-step entries can be switched on midway.
    bool recordSteps = false;

private:
    // Label "a" in Awake gives "a.Awake".
    void Write(const char* what) { _log->push_back(_label + "." + what); }
    std::vector<std::string>* _log;
    std::string _label;
};

}  // namespace petri::test
