/* Runs under Wine while CTest runs, so that the wineserver and Wine's own
 * services stay up between the tests. Once running it creates the file named
 * by its argument, then sleeps until it is killed. */
#include <stdio.h>
#include <windows.h>

int main(int argc, char** argv) {
  if (argc > 1) {
    FILE* awake = fopen(argv[1], "w");
    if (awake) fclose(awake);
  }
  Sleep(INFINITE);
  return 0;
}
