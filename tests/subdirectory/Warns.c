/* Code that -Wall -Wextra warn about, built into the consumer: the build
   fails if the project's warnings and -Werror reach a consumer's targets. */
int lortex_subdirectory_probe(int Value, int Unused);
int lortex_subdirectory_probe(int Value, int Unused) {
  int unused_variable;
  return Value;
}
