#pragma once
// The interface itself uses no Windows types; this header exists so that
// code including it builds on every platform.
