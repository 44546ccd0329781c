#pragma once

namespace petri {

// The social SDK: the game only starts it.
class SocialSdk {
public:
    static bool IsInitialized() { return _initialized; }
    static void Init();

private:
    static inline bool _initialized = false;
};

}  // namespace petri
