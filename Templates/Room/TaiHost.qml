import TaiXiu

HostArea { side: "Tai" }
