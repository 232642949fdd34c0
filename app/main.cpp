/*
 * Prints one line of status text and returns 0.
 */
#include <cstdio>

int main()
{
    std::puts("Dravik is built, but its screens are not there yet: the program is not yet runnable.");
    return 0;
}
