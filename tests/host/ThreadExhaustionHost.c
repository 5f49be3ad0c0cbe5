/* A C host that gets the C++ runtime only with the library: it loads the
 * library, converts on its main thread, starts a worker thread, runs out of
 * memory (an address-space limit, then allocations until malloc(16) fails),
 * and converts again on both threads. Every call must report "Out of memory";
 * nothing may abort. Exits 0 when all did, 1 when one did not, 2 when the
 * setting up failed.
 *
 *   lortex_thread_exhaustion LIBRARY */
#include <dlfcn.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include "library/lortex.h"

static void (*ToXml)(const uint8_t*, int32_t, TLortexBuffer*, TLortexStatus*);
static void (*ToPdu)(const char*, TLortexBuffer*, TLortexStatus*);
static void (*Release)(TLortexBuffer*);

static const uint8_t Example[] = {0x76, 0x05, 0x01, 0x02, 0x03, 0x04, 0x62, 0x00, 0x62, 0x00, 0x72,
                                  0x65, 0x00, 0x00, 0x02, 0x01, 0x71, 0x01, 0x63, 0xBB, 0xB5, 0x00};
static const char ExampleXml[] =
    "<_SML_Message><TransactionId Value=\"0x01020304\" /><GroupNo Value = \"0\" />"
    "<AbortOnError Value = \"0\" /><MessageBody><CloseResponse></CloseResponse></MessageBody>"
    "<CRC16 Value = \"0\" /><EndOfSMlMessage /></_SML_Message>";

/* Printing must not allocate once memory is gone. */
static void Say(const char* Text) {
  ssize_t ignored = write(STDOUT_FILENO, Text, strlen(Text));
  (void)ignored;
}

/* Both conversions; 1 when each reported Expected (NULL: success). */
static int ConvertBoth(const char* Who, const char* Expected) {
  int ok = 1;
  for (int pdu = 0; pdu < 2; ++pdu) {
    TLortexStatus status;
    TLortexBuffer result = NULL;
    memset(&status, 0, sizeof status);
    if (pdu)
      ToPdu(ExampleXml, &result, &status);
    else
      ToXml(Example, (int32_t)sizeof Example, &result, &status);
    Release(&result);
    const int good =
        Expected ? status.ErrorKind != LORTEX_NO_ERROR && strcmp(status.ErrorMessage, Expected) == 0
                 : status.ErrorKind == LORTEX_NO_ERROR;
    Say(Who);
    Say(pdu ? " XmlToPdu: " : " PduToXml: ");
    Say(status.ErrorKind == LORTEX_NO_ERROR ? "converted" : status.ErrorMessage);
    Say(good ? "\n" : " (unexpected)\n");
    ok = ok && good;
  }
  return ok;
}

static pthread_mutex_t Lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t Changed = PTHREAD_COND_INITIALIZER;
static int MemoryGone = 0;
static int WorkerOk = 0;

static void* Worker(void* Unused) {
  (void)Unused;
  pthread_mutex_lock(&Lock);
  while (!MemoryGone) pthread_cond_wait(&Changed, &Lock);
  pthread_mutex_unlock(&Lock);
  WorkerOk = ConvertBoth("worker", "Out of memory");
  return NULL;
}

/* Limits the address space to what is mapped now and a little more, then
 * takes all that is left. */
static int ExhaustMemory(void) {
  FILE* f = fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  if (!f || fscanf(f, "%lu", &pages) != 1) return 0;
  fclose(f);
  const rlim_t limit = (rlim_t)pages * (rlim_t)sysconf(_SC_PAGESIZE) + (64u << 20);
  const struct rlimit r = {limit, limit};
  if (setrlimit(RLIMIT_AS, &r) != 0) return 0;
  /* Each block is kept, through a volatile pointer, so that no compiler may
   * leave the allocation out. */
  void* volatile kept;
  for (size_t size = (size_t)1 << 26; size >= 16;) {
    kept = malloc(size);
    if (!kept) size /= 2;
  }
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: lortex_thread_exhaustion LIBRARY\n");
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  *(void**)&ToXml = dlsym(library, "PduToXml");
  *(void**)&ToPdu = dlsym(library, "XmlToPdu");
  *(void**)&Release = dlsym(library, "LortexReleaseBuffer");
  if (!ToXml || !ToPdu || !Release) return 2;
  if (!ConvertBoth("main", NULL)) return 1;

  pthread_t worker;
  if (pthread_create(&worker, NULL, Worker, NULL) != 0) return 2;
  if (!ExhaustMemory()) return 2;
  const int mainOk = ConvertBoth("main", "Out of memory");
  pthread_mutex_lock(&Lock);
  MemoryGone = 1;
  pthread_cond_signal(&Changed);
  pthread_mutex_unlock(&Lock);
  pthread_join(worker, NULL);
  return mainOk && WorkerOk ? 0 : 1;
}
