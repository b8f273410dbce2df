/*
 * Program entry point; the exit code of shell::init is returned as the process's exit code.
 */
#include "app/launcher/Quarvel.hpp"

int main(int argc, char** argv)
{
    return shell::init(argc, argv);
}
