#include "persistence/document_file.h"

namespace hexoria {

bool LoadDocumentFile(const std::string& path, TSotaCollection&) {
  throw EXMLException("Cannot open file " + path);
}

void SaveDocumentFile(const TSotaCollection&, const std::string& path) {
  throw EXMLException("Cannot create file " + path);
}

}  // namespace hexoria
