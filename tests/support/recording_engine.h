// A voice engine that records what it is asked to do, with a scripted list
// of voices and failures on demand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engines/engine.h"

namespace quenvik::testing {

struct Recording {
  std::vector<std::string> voices;  // descriptions, in order
  bool fail_create = false;
  int fail_on_list_call = 0;  // 1-based call of ListVoices that fails; 0 never
  bool fail_select = false;
  bool fail_speak = false;
  std::string language;  // of every voice

  int list_calls = 0;
  std::vector<std::size_t> selected;
  std::vector<std::string> spoken;
  std::vector<std::string> spoken_in;  // the language of each, "" for the voice's own
};

class RecordingEngine final : public engines::VoiceEngine {
 public:
  explicit RecordingEngine(std::shared_ptr<Recording> r) : r_(std::move(r)) {}
  std::vector<std::string> ListVoices() override {
    if (++r_->list_calls == r_->fail_on_list_call) throw engines::EngineError("list");
    return r_->voices;
  }
  void SelectVoice(std::size_t index) override {
    if (r_->fail_select) throw engines::EngineError("select");
    r_->selected.push_back(index);
  }
  std::string Language() const override { return r_->language; }
  void Speak(const std::string& text) override {
    if (r_->fail_speak) throw engines::EngineError("speak");
    r_->spoken.push_back(text);
    r_->spoken_in.emplace_back();
  }
  void SpeakIn(const std::string& text, const std::string& language) override {
    Speak(text);
    r_->spoken_in.back() = language;
  }

 private:
  std::shared_ptr<Recording> r_;
};

inline engines::EngineFactory RecordingFactory(std::shared_ptr<Recording> r) {
  return [r]() -> std::unique_ptr<engines::VoiceEngine> {
    if (r->fail_create) throw engines::EngineError("create");
    return std::make_unique<RecordingEngine>(r);
  };
}

}  // namespace quenvik::testing
