/*
 * Hands the command line, without the program name, to the option parser and runs the application,
 * or prints the parser's message and exits with its code.
 */
#include <iostream>

#include "app/Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    petri::ParseResult parsed = petri::ParseOptions(args);
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }
    return petri::Application(std::move(*parsed.options)).Run();
}
