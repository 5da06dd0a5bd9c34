// Control interface of the simulated board world behind the stand-ins of grabcore5, bitrun and
// velq_hw: boards, design-parameter and status values, the call log, fault injection and the
// runtime's description tree. For tests and the host program; C types only.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Codes the simulated libraries answer. Runtime codes also become the handle's last error number.
enum {
  BOARDSIM_OK = 0,
  BOARDSIM_ERR_FAILED = -1,            // unexpected internal failure
  BOARDSIM_ERR_INVALID_HANDLE = -3001, // unknown, released or wrong kind of handle
  BOARDSIM_ERR_NULL_POINTER = -3002,   // a required pointer argument is null
  BOARDSIM_ERR_UNKNOWN_ID = -3003,     // the runtime has no parameter of that id
  BOARDSIM_ERR_UNKNOWN_TYPE = -3004,   // value type code or element type not supported
  BOARDSIM_ERR_INVALID_DMA = -3005,    // DMA index or port outside 0 to 3
  BOARDSIM_ERR_OUT_OF_RANGE = -3006,   // table index or count outside the table
  BOARDSIM_ERR_READ_ONLY = -3007,      // the runtime parameter cannot be written
  BOARDSIM_ERR_INIT_FAILED = -3008,    // initialisation on an unknown board or design
  BOARDSIM_ERR_TIMEOUT = -3009,        // the picture waited for has not arrived
  BOARDSIM_ERR_ACQUISITION = -3010,    // acquisition started twice or stopped while idle
  BOARDSIM_ERR_BAD_ADDRESS = -3011,    // board register address outside the register file
  BOARDSIM_ERR_BAD_IMAGE = -3012,      // design image malformed or file not readable
};

// What the simulated runtime and board offer.
enum {
  BOARDSIM_DMA_COUNT = 4,                     // DMA indices and ports 0 to 3
  BOARDSIM_REGISTER_LIMIT = 0x01000000,       // board registers are at addresses below this
  BOARDSIM_DESIGN_PARAMETER_ID_BASE = 0x00100000, // id of a design's first parameter
  BOARDSIM_TABLE_LIMIT = 65536,               // elements a table parameter can hold
  BOARDSIM_APPLET_ID = 0xC0DE,                // what Fg_getAppletId answers
  BOARDSIM_LOG_CAPACITY = 16384,              // newest log entries kept
};

// Values of the runtime's own parameters (FG_DMA_PORT and FG_CAM_PORT answer the DMA index).
enum {
  BOARDSIM_DEFAULT_TIMEOUT = 10,
  BOARDSIM_APC_STOP_TIMEOUT = 5,
  BOARDSIM_NR_OF_PROCESSES = 5,
  BOARDSIM_TRANSFER_LEN = 1048576,
};

// ---- World and boards ----

// Drops every board, design, runtime handle, value, log entry and fault; logging is switched on,
// the description trees are the default ones. Handles given out before stay invalid.
void boardsim_reset(void);
// A new board with an empty register file; its handle is what a host passes to Std_entry.
void* boardsim_create_board(void);
// Destroys a board; 0, or BOARDSIM_ERR_INVALID_HANDLE. Runtime handles on it keep its values.
int32_t boardsim_destroy_board(void* board);
// Presets a board register as the hardware would, without logging; 0 or a negative code.
int32_t boardsim_write_register(void* board, uint32_t address, uint64_t value);
// Reads a board register (0 when never written), without logging; 0 or a negative code.
int32_t boardsim_read_register(void* board, uint32_t address, uint64_t* value);

// ---- Design-parameter, status and picture values (the board's hardware state) ----

// A design parameter is one register whatever DMA index names it: `dma` is checked (0 to 3) as
// the runtime checks it, and every index reads and writes the same value and table.
// Sets a design parameter of a board as the hardware would (a status value): the 8 bytes of
// `value`, of which a 32-bit read answers the low 4. 0 or a negative code.
int32_t boardsim_set_design_value(void* board, const char* name, uint32_t dma, uint64_t value);
// Sets one element of a table design parameter; 0 or a negative code.
int32_t boardsim_set_design_element(void* board, const char* name, uint32_t dma, uint32_t index, uint64_t value);
// Reads a design parameter by board or runtime handle: 1 and the value when it was written or
// set; 0 and its power-up value when never (opening a runtime handle on a design powers its
// parameters up; 0 before); or a negative code.
int32_t boardsim_get_design_value(const void* boardOrHandle, const char* name, uint32_t dma, uint64_t* value);
// Reads one element of a table design parameter, answering as boardsim_get_design_value.
int32_t boardsim_get_design_element(const void* boardOrHandle, const char* name, uint32_t dma, uint32_t index,
                                    uint64_t* value);
// Sets what Fg_getStatusEx answers for a status code and DMA index on the board (else 0).
int32_t boardsim_set_status(void* board, int32_t param, uint32_t dma, int64_t value);
// Delivers pictures to a running acquisition of the board's DMA: the new last picture number,
// or BOARDSIM_ERR_ACQUISITION when the DMA does not acquire.
int64_t boardsim_deliver_pictures(void* board, uint32_t dma, int64_t count);
// The newest runtime handle that is open on the board, or null.
void* boardsim_runtime_handle_of(const void* board);
// Sets the error number that Fg_getLastErrorNumber answers for a null handle.
void boardsim_set_init_error_number(int32_t number);

// ---- Call log: every call of the three stand-ins, oldest first, bounded to the newest entries ----
// Beyond the obvious fields: hapLoadFromMemory logs its flag as id, the length as value and the
// design's name; hapLoadFromFile the file name, p1 as id and p2 as value; Fg_InitHandle* the board
// as handle, the design handle as value and the flags as id; Fg_AcquireEx and Fg_stopAcquireEx
// their flag as id (and the picture count as value); Fg_getStatusEx the status code as id and its
// data as value; Fg_getLastPicNumberBlockingEx the timeout as id and the picture as value;
// Fg_getParameterInfo the port as dma. Parameter calls name the design parameter of their id.

typedef struct BoardsimLogEntry {
  uint64_t sequence;    // number of the call since the log was cleared, from 0
  char function[32];    // exported function name
  uint64_t handle;      // handle argument (board, design or runtime), 0 when none
  int64_t dma;          // DMA index or port, -1 when the call has none
  int32_t id;           // parameter id, status code, flags or the first integer argument
  uint32_t address;     // board register address
  int32_t type;         // value type code, 0 when none
  uint32_t index;       // register, event or first table index
  uint32_t count;       // table elements
  uint32_t valueSize;   // valid bytes in `value`
  uint8_t value[8];     // first bytes of the value written or read (little-endian)
  int64_t result;       // result; a pointer result as its address
  int32_t isError;      // 1 for a rejected or failed call, also an injected fault
  int32_t reserved;
  char name[96];        // name argument or the design-parameter name of the id, truncated
  char note[48];        // why the call failed, empty otherwise
} BoardsimLogEntry;

// Switches logging on (non-zero) or off; off, calls are neither logged nor counted.
void boardsim_log_enable(int32_t enabled);
// Number of entries kept (at most BOARDSIM_LOG_CAPACITY).
uint64_t boardsim_log_count(void);
// Number of calls logged since the last clear, also those no longer kept.
uint64_t boardsim_log_total(void);
// Copies kept entry i (0 = oldest kept); 0, or a negative code outside the log.
int32_t boardsim_log_entry(uint64_t i, BoardsimLogEntry* entry);
// Writes entry i as one printable line (NUL-terminated, cut to `size`); its full length or a
// negative code.
int64_t boardsim_log_line(uint64_t i, char* buffer, uint64_t size);
// Number of kept entries marked as errors.
uint64_t boardsim_log_error_count(void);
void boardsim_log_clear(void);

// ---- Fault injection: a matching call answers `code` without any other effect ----

enum {
  BOARDSIM_MATCH_ANY = 0,        // every call of the function
  BOARDSIM_MATCH_ID = 1,         // calls whose logged id equals `number`
  BOARDSIM_MATCH_NAME = 2,       // calls whose name (argument or design parameter) equals `name`
  BOARDSIM_MATCH_ADDRESS = 3,    // calls whose board register address equals `number`
  BOARDSIM_MATCH_OCCURRENCE = 4, // the number-th call of the function from now on (from 1)
};

// Fails the next matching call of `function` (`everyCall` 0) or every one from then on
// (`everyCall` 1). Pointer results become null; a failed Fg_InitHandle* makes `code` the
// error number of Fg_getLastErrorNumber(null). 0, or BOARDSIM_ERR_NULL_POINTER.
int32_t boardsim_fault_add(const char* function, int32_t match, int64_t number, const char* name, int32_t everyCall,
                           int64_t code);
void boardsim_fault_clear(void);

// ---- The runtime's description tree, one per port, of framework/ParameterInfoNode.h records ----

// Empties every port's tree; Fg_getParameterInfo then answers null until nodes are added.
void boardsim_tree_clear(void);
// Restores the default trees that describe the runtime's own parameters.
void boardsim_tree_reset_default(void);
// Adds a group under `parent`, or at the top level (the port's new root) for a null parent.
void* boardsim_tree_add_group(int32_t port, void* parent, const char* displayName);
// Adds a node of any type code with integer limits (64-bit types take them as their bits, array
// types `inc` as their element count); a null parent puts it at the top level, as a malformed
// tree would.
void* boardsim_tree_add_value(int32_t port, void* parent, int32_t type, const char* displayName, const char* name,
                              int32_t id, int32_t access, int64_t min, int64_t max, int64_t inc);
// Adds a double or double-array node with double limits.
void* boardsim_tree_add_double(int32_t port, void* parent, int32_t type, const char* displayName, const char* name,
                               int32_t id, int32_t access, double min, double max, double inc);
// Appends an entry to an enumeration node; 0 or a negative code.
int32_t boardsim_tree_add_enum_entry(void* node, const char* displayName, int32_t value, const char* symbol);
// Sets a node's `previous` link, also to make a cycle; 0 or a negative code.
int32_t boardsim_tree_set_previous(void* node, void* previous);

#ifdef __cplusplus
}  // extern "C"

static_assert(sizeof(BoardsimLogEntry) == 248);
static_assert(offsetof(BoardsimLogEntry, function) == 8);
static_assert(offsetof(BoardsimLogEntry, handle) == 40);
static_assert(offsetof(BoardsimLogEntry, dma) == 48);
static_assert(offsetof(BoardsimLogEntry, id) == 56);
static_assert(offsetof(BoardsimLogEntry, value) == 80);
static_assert(offsetof(BoardsimLogEntry, result) == 88);
static_assert(offsetof(BoardsimLogEntry, name) == 104);
static_assert(offsetof(BoardsimLogEntry, note) == 200);
#endif
