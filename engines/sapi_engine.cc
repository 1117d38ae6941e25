#include "engines/sapi_engine.h"

#include <windows.h>
// windows.h first
#include <sapi.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "text/text_util.h"
#include "text/wide_text_win32.h"

namespace quenvik::engines {
namespace {

// The SpVoice class.
constexpr CLSID kSpVoice = {
    0x96749377, 0x3391, 0x11D2, {0x9E, 0xE3, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};

// Holds one reference to a COM object and releases it.
template <typename T>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComRef& operator=(ComRef&& other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~ComRef() {
    if (p_ != nullptr) p_->Release();
  }
  T* operator->() const { return p_; }
  T* get() const { return p_; }
  T** out() { return &p_; }  // for a call that hands out a new reference
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

// A BSTR owned here.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::string_view utf8) {
    const std::wstring wide = text::WideFromUtf8(utf8);
    b_ = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (b_ == nullptr) throw EngineError("out of memory");
  }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { SysFreeString(b_); }
  BSTR get() const { return b_; }
  BSTR* out() { return &b_; }
  std::string Utf8() const {
    return b_ == nullptr ? std::string() : text::Utf8FromWide({b_, SysStringLen(b_)});
  }

 private:
  BSTR b_ = nullptr;
};

// Every failure status is a failure; success statuses, S_FALSE among them,
// are not.
void Check(HRESULT result, const char* what) {
  if (FAILED(result)) throw EngineError(what);
}

// "409;9" (hexadecimal language identifiers, the first one the main one)
// -> "en-us"; empty when it names no language Windows knows.
std::string LanguageTag(std::string_view attribute) {
  attribute = attribute.substr(0, attribute.find(';'));
  if (attribute.empty() || attribute.size() > 8) return {};
  LCID lcid = 0;
  for (char c : attribute) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return {};
    lcid = lcid * 16 + static_cast<LCID>(digit);
  }
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  const int n = LCIDToLocaleName(lcid, name, LOCALE_NAME_MAX_LENGTH, 0);
  if (n <= 1) return {};
  std::string tag = text::Utf8FromWide({name, static_cast<std::size_t>(n - 1)});
  for (char& c : tag) c = text::AsciiLower(c);
  return tag;
}

// The installed voices, unfiltered, in SAPI's order.
ComRef<ISpeechObjectTokens> Voices(ISpeechVoice* voice) {
  ComRef<ISpeechObjectTokens> tokens;
  Bstr required(""), optional("");
  Check(voice->GetVoices(required.get(), optional.get(), tokens.out()), "no voice list");
  if (!tokens) throw EngineError("no voice list");
  return tokens;
}

LONG Count(ISpeechObjectTokens* tokens) {
  LONG count = 0;
  Check(tokens->get_Count(&count), "the voices cannot be counted");
  return count;
}

// The token at `place` and its description; false when either cannot be
// read (a broken voice registration).
bool Read(ISpeechObjectTokens* tokens, LONG place, ComRef<ISpeechObjectToken>& token,
          std::string& description) {
  if (FAILED(tokens->Item(place, token.out())) || !token) return false;
  Bstr text;
  if (FAILED(token->GetDescription(0, text.out()))) return false;
  description = text.Utf8();
  return true;
}

// The language of a voice ("en-us"); empty when it cannot be read.
std::string TokenLanguage(ISpeechObjectToken* token) {
  const Bstr name("Language");
  Bstr value;
  if (FAILED(token->GetAttribute(name.get(), value.out()))) return {};
  return LanguageTag(value.Utf8());
}

// The token's identifier, its registry key, in lower case as the registry
// compares keys; none when it cannot be read.
std::optional<std::string> TokenId(ISpeechObjectToken* token) {
  Bstr id;
  if (FAILED(token->get_Id(id.out())) || id.get() == nullptr) return std::nullopt;
  std::string key = id.Utf8();
  for (char& c : key) c = text::AsciiLower(c);
  return key;
}

// Whether a voice of `tag` ("en-gb") speaks `language` ("en", "en-gb").
bool Speaks(std::string_view tag, std::string_view language) {
  return !language.empty() && tag.starts_with(language) &&
         (tag.size() == language.size() || tag[language.size()] == '-');
}

// SAPI's rate runs from -10 to 10, each step about 3^(1/10) times faster:
// -10 is a third of the normal speed, 10 three times it.
long SapiRate(int percent) {
  const double steps = std::round(10.0 * std::log(percent / 100.0) / std::log(3.0));
  return static_cast<long>(std::clamp(steps, -10.0, 10.0));
}

// The time a voice may take over a sentence: this margin, as for a sound
// device on Linux, plus the sentence's length.
constexpr long kSpeakMarginMilliseconds = 5000;
// A sentence's length is not known before it is said: it is taken as a slow
// voice would say it, a fifth of a second a character at the normal rate
// (words a date or time stands for are about four times as long as its
// digits, and a voice says some fifteen characters a second).
constexpr long kMillisecondsPerCharacter = 200;

class SapiEngine final : public VoiceEngine {
 public:
  explicit SapiEngine(ComRef<ISpeechVoice> voice) : voice_(std::move(voice)) {
    // Windows' default voice, the first choice for a text in its language.
    if (FAILED(voice_->get_Voice(default_.out()))) default_ = {};
  }

  // Voices that cannot be read are passed over; each one listed keeps its
  // place in the collection, for SelectVoice.
  std::vector<std::string> ListVoices() override {
    ComRef<ISpeechObjectTokens> tokens = Voices(voice_.get());
    std::vector<std::string> descriptions;
    std::vector<LONG> places;
    for (LONG i = 0, count = Count(tokens.get()); i < count; ++i) {
      ComRef<ISpeechObjectToken> token;
      std::string description;
      if (!Read(tokens.get(), i, token, description)) continue;
      descriptions.push_back(std::move(description));
      places.push_back(i);
    }
    listed_ = std::move(tokens);
    places_ = std::move(places);
    return descriptions;
  }

  // The voice is taken by its index from the list read last.
  void SelectVoice(std::size_t index) override {
    if (!listed_ || index >= places_.size()) throw EngineError("no such voice");
    ComRef<ISpeechObjectToken> token;
    Check(listed_->Item(places_[index], token.out()), "no such voice");
    if (!token) throw EngineError("no such voice");
    Check(voice_->putref_Voice(token.get()), "the voice cannot be selected");
  }

  // Returns when speaking has ended. A voice that has not finished by the
  // limit (kSpeakMargin plus the sentence's length) is stopped, so that the
  // time is never heard late, and that fails.
  void Speak(const std::string& text) override {
    const Bstr wide(text);
    LONG stream = 0;
    // Always read as text: SAPI would take text that starts with "<" for its
    // XML markup. Spoken on SAPI's own thread while this one waits.
    Check(voice_->Speak(wide.get(),
                        static_cast<SpeechVoiceSpeakFlags>(SVSFlagsAsync | SVSFIsNotXML), &stream),
          "the text cannot be spoken");
    const std::wstring_view characters(wide.get(), SysStringLen(wide.get()));
    VARIANT_BOOL done = VARIANT_FALSE;
    const HRESULT waited = voice_->WaitUntilDone(SpeakLimitMilliseconds(characters), &done);
    if (SUCCEEDED(waited) && done != VARIANT_FALSE) return;
    // Whatever is still queued or being said is dropped.
    const Bstr nothing("");
    voice_->Speak(
        nothing.get(),
        static_cast<SpeechVoiceSpeakFlags>(SVSFlagsAsync | SVSFPurgeBeforeSpeak | SVSFIsNotXML),
        nullptr);
    throw EngineError(FAILED(waited) ? "the voice cannot be waited for"
                                     : "the voice did not finish the sentence in time");
  }

  // A text in `language` that the selected voice does not speak is said by
  // Windows' default voice where that one speaks it, else by the first
  // installed voice that does, else by the selected voice; which is then
  // selected again.
  void SpeakIn(const std::string& text, const std::string& language) override {
    ComRef<ISpeechObjectToken> own;
    if (FAILED(voice_->get_Voice(own.out())) || !own ||
        Speaks(TokenLanguage(own.get()), language)) {
      return Speak(text);
    }
    const ComRef<ISpeechObjectToken> other = VoiceOf(language);
    if (!other || FAILED(voice_->putref_Voice(other.get()))) return Speak(text);
    try {
      Speak(text);
    } catch (...) {
      voice_->putref_Voice(own.get());
      throw;
    }
    voice_->putref_Voice(own.get());
  }

  // The limit for `characters`, slower voices getting longer: each rate step
  // below 0 takes 3^(1/10) times as long, as SapiRate has it.
  long SpeakLimitMilliseconds(std::wstring_view characters) const {
    LONG rate = 0;
    if (FAILED(voice_->get_Rate(&rate))) rate = 0;
    const double slower = std::pow(3.0, std::clamp(-static_cast<double>(rate), 0.0, 10.0) / 10.0);
    const double sentence = static_cast<double>(std::min<std::size_t>(characters.size(), 100000)) *
                            kMillisecondsPerCharacter * slower;
    return kSpeakMarginMilliseconds + static_cast<long>(std::ceil(sentence));
  }

  std::string Language() const override {
    ComRef<ISpeechObjectToken> token;
    if (FAILED(voice_->get_Voice(token.out())) || !token) return {};
    return TokenLanguage(token.get());
  }

 private:
  // A voice of `language` as SpeakIn chooses it; none when no voice that
  // can be read speaks it.
  ComRef<ISpeechObjectToken> VoiceOf(const std::string& language) const {
    if (default_ && Speaks(TokenLanguage(default_.get()), language)) {
      ComRef<ISpeechObjectToken> copy;
      default_->QueryInterface(__uuidof(ISpeechObjectToken), reinterpret_cast<void**>(copy.out()));
      if (copy) return copy;
    }
    try {
      const ComRef<ISpeechObjectTokens> tokens = Voices(voice_.get());
      for (LONG i = 0, count = Count(tokens.get()); i < count; ++i) {
        ComRef<ISpeechObjectToken> token;
        std::string description;
        if (Read(tokens.get(), i, token, description) &&
            Speaks(TokenLanguage(token.get()), language)) {
          return token;
        }
      }
    } catch (const EngineError&) {
      // No list: no other voice.
    }
    return {};
  }

  ComRef<ISpeechVoice> voice_;
  ComRef<ISpeechObjectToken> default_;  // none when it cannot be read
  ComRef<ISpeechObjectTokens> listed_;
  std::vector<LONG> places_;  // of each voice of the list read last in listed_
};

ComRef<ISpeechVoice> CreateVoice() {
  ComRef<ISpeechVoice> voice;
  Check(CoCreateInstance(kSpVoice, nullptr, CLSCTX_ALL, __uuidof(ISpeechVoice),
                         reinterpret_cast<void**>(voice.out())),
        "no speech voice");
  if (!voice) throw EngineError("no speech voice");
  return voice;
}

}  // namespace

std::unique_ptr<VoiceEngine> MakeSapiEngine(const SoundSettings& sound) {
  ComRef<ISpeechVoice> voice = CreateVoice();
  // Only what the user set is changed, 100 too: otherwise the voice keeps the
  // rate chosen in the system's speech settings. A voice that refuses still
  // speaks.
  if (sound.volume_given) voice->put_Volume(sound.volume);
  if (sound.rate_given) voice->put_Rate(SapiRate(sound.rate));
  return std::make_unique<SapiEngine>(std::move(voice));
}

std::vector<SapiVoice> ListSapiVoices() {
  const ComRef<ISpeechVoice> voice = CreateVoice();
  // The voice a new SpVoice speaks with, known by its token's identifier
  // (descriptions need not differ).
  std::optional<std::string> default_id;
  ComRef<ISpeechObjectToken> current;
  if (SUCCEEDED(voice->get_Voice(current.out())) && current) default_id = TokenId(current.get());

  const ComRef<ISpeechObjectTokens> tokens = Voices(voice.get());
  std::vector<SapiVoice> voices;
  for (LONG i = 0, count = Count(tokens.get()); i < count; ++i) {
    ComRef<ISpeechObjectToken> token;
    SapiVoice entry;
    if (!Read(tokens.get(), i, token, entry.description)) continue;
    entry.language = TokenLanguage(token.get());
    const std::optional<std::string> id = TokenId(token.get());
    entry.is_default = id && default_id && *id == *default_id;
    voices.push_back(std::move(entry));
  }
  return voices;
}

}  // namespace quenvik::engines
