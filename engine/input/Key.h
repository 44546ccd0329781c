#pragma once
#include <SDL_keycode.h>

#include <cstdint>

namespace petri {

// The keys the game and its developer shortcuts read; the values are SDL key codes, so any other
// SDL key code can be passed as Key{code} too.
enum class Key : std::int32_t {
    A = SDLK_a, B = SDLK_b, C = SDLK_c, D = SDLK_d, E = SDLK_e, F = SDLK_f, G = SDLK_g, H = SDLK_h,
    I = SDLK_i, J = SDLK_j, K = SDLK_k, L = SDLK_l, M = SDLK_m, N = SDLK_n, O = SDLK_o, P = SDLK_p,
    Q = SDLK_q, R = SDLK_r, S = SDLK_s, T = SDLK_t, U = SDLK_u, V = SDLK_v, W = SDLK_w, X = SDLK_x,
    Y = SDLK_y, Z = SDLK_z,
    Alpha0 = SDLK_0, Alpha1 = SDLK_1, Alpha2 = SDLK_2, Alpha3 = SDLK_3, Alpha4 = SDLK_4,
    Alpha5 = SDLK_5, Alpha6 = SDLK_6, Alpha7 = SDLK_7, Alpha8 = SDLK_8, Alpha9 = SDLK_9,
    LeftArrow = SDLK_LEFT, RightArrow = SDLK_RIGHT, UpArrow = SDLK_UP, DownArrow = SDLK_DOWN,
    Space = SDLK_SPACE, Return = SDLK_RETURN, Escape = SDLK_ESCAPE, Backspace = SDLK_BACKSPACE, Tab = SDLK_TAB,
    LeftShift = SDLK_LSHIFT, RightShift = SDLK_RSHIFT, LeftControl = SDLK_LCTRL, RightControl = SDLK_RCTRL,
};

}  // namespace petri
